#pragma once
// Tolerances of geometric comparisons: two points are equal when they lie no farther apart than
// equalPoint; two vectors when their difference is no longer than equalVector, and directions
// are compared by unit vectors against equalVector.

class AcGeTol {
 public:
  static constexpr double kDefault = 1e-10;

  constexpr AcGeTol() = default;
  constexpr AcGeTol(double equalPoint, double equalVector)
      : m_equalPoint(equalPoint), m_equalVector(equalVector) {}

  double equalPoint() const { return m_equalPoint; }
  double equalVector() const { return m_equalVector; }
  // Negative values make no sense as a distance; they are taken by magnitude.
  void setEqualPoint(double value) { m_equalPoint = value < 0 ? -value : value; }
  void setEqualVector(double value) { m_equalVector = value < 0 ? -value : value; }

 private:
  double m_equalPoint = kDefault;
  double m_equalVector = kDefault;
};

// The tolerance that comparisons use when the caller gives none.
struct AcGeContext {
  static AcGeTol gTol;
};
