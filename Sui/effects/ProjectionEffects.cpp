#include "Sui/effects/GeometryEffect.h"

#include <array>
#include <cmath>

namespace sui {

namespace {

// A 4 x 4 matrix acting on row vectors (p' = p M), as ProjectionTransform's 3 x 3 does.
using Matrix4 = std::array<std::array<double, 4>, 4>;

Matrix4 identity4()
{
    Matrix4 m{};
    for (int i = 0; i < 4; ++i)
        m[i][i] = 1;
    return m;
}

Matrix4 operator*(const Matrix4 &a, const Matrix4 &b)
{
    Matrix4 r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}

Matrix4 translation4(double x, double y, double z)
{
    Matrix4 m = identity4();
    m[3][0] = x;
    m[3][1] = y;
    m[3][2] = z;
    return m;
}

// Rodrigues' rotation about a unit axis, written for row vectors.
Matrix4 rotation4(double radians, double x, double y, double z)
{
    const double c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    Matrix4 m = identity4();
    m[0] = {t * x * x + c, t * x * y + s * z, t * x * z - s * y, 0};
    m[1] = {t * x * y - s * z, t * y * y + c, t * y * z + s * x, 0};
    m[2] = {t * x * z + s * y, t * y * z - s * x, t * z * z + c, 0};
    return m;
}

bool finite(double v) { return std::isfinite(v); }

} // namespace

ProjectionTransform rotation3DTransform(Angle angle, const RotationAxis &axis, UnitPoint anchor, double anchorZ, double perspective,
                                        const Size &size)
{
    const double length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // Without a direction (or with numbers that are not numbers) there is nothing to turn about.
    if (!(length > 0) || !finite(length) || !finite(angle.radians) || !finite(anchorZ))
        return {};
    const Point a = anchor.in(size);
    if (!finite(a.x()) || !finite(a.y()))
        return {};
    // The eye looks at the anchor from max(width, height) / perspective in front of the view's plane.
    const double extent = std::max(size.width(), size.height());
    Matrix4 eye = identity4();
    if (finite(perspective) && extent > 0)
        eye[2][3] = perspective / extent;
    const Matrix4 m = translation4(-a.x(), -a.y(), -anchorZ) * rotation4(angle.radians, axis.x / length, axis.y / length, axis.z / length) *
                      translation4(0, 0, anchorZ) * eye * translation4(a.x(), a.y(), 0);
    // The view is flat (z = 0 on the way in) and drawn flat (z dropped on the way out).
    return ProjectionTransform::fromMatrix(m[0][0], m[0][1], m[0][3], m[1][0], m[1][1], m[1][3], m[3][0], m[3][1], m[3][3]);
}

} // namespace sui
