#include "toolkit/cubic_spline.h"

#include <vector>

// Tridiagonal system of the second derivatives, solved by forward decomposition into u and
// back substitution.
void splineSecondDerivatives(const float x[], const float y[], int n, float slope1, float slopeN,
                             float y2[]) {
  if (n < 2) {
    if (n == 1) y2[1] = 0.0f;
    return;
  }
  std::vector<float> u(static_cast<std::size_t>(n) + 1, 0.0f);
  if (slope1 > 0.99e30f) {
    y2[1] = u[1] = 0.0f;
  } else {
    y2[1] = -0.5f;
    u[1] = (3.0f / (x[2] - x[1])) * ((y[2] - y[1]) / (x[2] - x[1]) - slope1);
  }
  for (int i = 2; i <= n - 1; ++i) {
    const float sig = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
    const float p = sig * y2[i - 1] + 2.0f;
    y2[i] = (sig - 1.0f) / p;
    u[i] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
    u[i] = (6.0f * u[i] / (x[i + 1] - x[i - 1]) - sig * u[i - 1]) / p;
  }
  float qn = 0.0f, un = 0.0f;
  if (!(slopeN > 0.99e30f)) {
    qn = 0.5f;
    un = (3.0f / (x[n] - x[n - 1])) * (slopeN - (y[n] - y[n - 1]) / (x[n] - x[n - 1]));
  }
  y2[n] = (un - qn * u[n - 1]) / (qn * y2[n - 1] + 1.0f);
  for (int k = n - 1; k >= 1; --k) y2[k] = y2[k] * y2[k + 1] + u[k];
}

// Bisection for the interval that holds x, then the cubic of that interval.
void splineEvaluate(const float xa[], const float ya[], const float y2a[], int n, float x, float* y) {
  int klo = 1, khi = n;
  while (khi - klo > 1) {
    const int k = (khi + klo) / 2;
    if (xa[k] > x) khi = k;
    else klo = k;
  }
  const float h = xa[khi] - xa[klo];
  const float a = (xa[khi] - x) / h;
  const float b = (x - xa[klo]) / h;
  *y = a * ya[klo] + b * ya[khi] +
       ((a * a * a - a) * y2a[klo] + (b * b * b - b) * y2a[khi]) * (h * h) / 6.0f;
}
