#pragma once
// Names shared by the whole geometry layer.

namespace AcGe {
// Why a geometric construction could not be made; kOk when it could.
enum ErrorCondition {
  kOk = 0,
  k0This,                          // the object itself is degenerate (a zero vector)
  k0Arg1,                          // the first argument is degenerate
  k0Arg2,
  kPerpendicularArg1Arg2,
  kEqualArg1Arg2,                  // two of the given points coincide
  kEqualArg1Arg3,
  kEqualArg2Arg3,
  kLinearlyDependentArg1Arg2Arg3,  // three points on one line
  kArg1TooBig,
  kArg1OnThis,
  kArg1InsideThis,
  kNonCoplanarGeometries,
  kDegenerateGeometries,
  kSingularPoint
};
}  // namespace AcGe

using AcGeError = AcGe::ErrorCondition;
