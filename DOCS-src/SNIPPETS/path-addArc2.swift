// A line runs towards the first tangent point, then turns along an arc
// that touches both tangent lines.
Path { path in
    path.move(to: CGPoint(x: [FROMX], y: [FROMY]))
    path.addArc(tangent1End: CGPoint(x: [TAN1X], y: [TAN1Y]),
                tangent2End: CGPoint(x: [TAN2X], y: [TAN2Y]),
                radius: 100)
}
.stroke(Color.blue, lineWidth: 3)
