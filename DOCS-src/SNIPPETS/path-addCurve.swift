// The curve leaves the start towards the first control point
// and reaches the end coming from the second.
Path { path in
    path.move(to: CGPoint(x: [FROMX], y: [FROMY]))
    path.addCurve(to: CGPoint(x: [TOX], y: [TOY]),
                  control1: CGPoint(x: [CONTROL1X], y: [CONTROL1Y]),
                  control2: CGPoint(x: [CONTROL2X], y: [CONTROL2Y]))
}
.stroke(Color.blue, lineWidth: 3)
