// One control point pulls the curve towards itself.
Path { path in
    path.move(to: CGPoint(x: [FROMX], y: [FROMY]))
    path.addQuadCurve(to: CGPoint(x: [TOX], y: [TOY]),
                      control: CGPoint(x: [CONTROLX], y: [CONTROLY]))
}
.stroke(Color.blue, lineWidth: 3)
