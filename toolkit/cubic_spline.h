#pragma once
// The single-precision cubic spline through points (x[i], y[i]), i = 1..n, with strictly
// increasing x; arrays are indexed from 1 (index 0 unused). An end slope above 0.99e30 makes
// that end natural (second derivative 0).
void splineSecondDerivatives(const float x[], const float y[], int n, float slope1, float slopeN,
                             float y2[]);
// The spline's value at x, from the second derivatives above.
void splineEvaluate(const float xa[], const float ya[], const float y2a[], int n, float x, float* y);
