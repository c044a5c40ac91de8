struct MyShape: Shape {
    func path(in rect: CGRect) -> Path {
        let center = CGPoint(x: rect.midX, y: rect.midY)
        var path = Path()
        path.addArc(center: center, radius: rect.width / 2,
                    startAngle: .degrees(-90), endAngle: .degrees(180), clockwise: false)
        path.addLine(to: center)
        // The outline of the stroke, itself a path that can be filled or stroked.
        return path.strokedPath(StrokeStyle(lineWidth: [WIDTH],
                                            lineCap: .[LINECAP],
                                            lineJoin: .[LINEJOIN],
                                            miterLimit: [MITERLIMIT],
                                            dash: [[DASH]],
                                            dashPhase: [DASHPHASE]))
    }
}

MyShape()
    .stroke(Color.blue, lineWidth: [LINEWIDTH])
    .frame(width: 250, height: 250)
