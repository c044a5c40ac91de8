struct TwoCircles: Shape {
    var r: CGFloat

    func path(in rect: CGRect) -> Path {
        var path = Path()
        path.addArc(center: CGPoint(x: rect.width * 0.25, y: rect.height * 0.5),
                    radius: r * rect.width,
                    startAngle: .degrees(0), endAngle: .degrees(360.01), clockwise: true)
        path.addArc(center: CGPoint(x: rect.width * 0.75, y: rect.height * 0.5),
                    radius: r * rect.width,
                    startAngle: .degrees(0), endAngle: .degrees(360.01), clockwise: true)
        return path
    }
}

Image("balloon-300")
    .clipShape(TwoCircles(r: [R]), style: FillStyle(eoFill: [EOFILL], antialiased: [ANTI]))
