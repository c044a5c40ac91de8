struct MyShape: Shape {
    // Three quarters of a circle, then a line to the center:
    // the open ends show the caps, the corner shows the join.
    func path(in rect: CGRect) -> Path {
        var path = Path()
        let center = CGPoint(x: rect.midX, y: rect.midY)
        path.addArc(center: center, radius: rect.width / 2,
                    startAngle: .degrees(-90), endAngle: .degrees(180), clockwise: false)
        path.addLine(to: center)
        return path
    }
}

let gradient = LinearGradient(colors: [.green, .blue],
                              startPoint: .topLeading, endPoint: .bottomTrailing)
let style = StrokeStyle(lineWidth: [WIDTH],
                        lineCap: .[LINECAP],
                        lineJoin: .[LINEJOIN],
                        miterLimit: [MITERLIMIT],
                        dash: [[DASH]],
                        dashPhase: [DASHPHASE])

MyShape()
    .stroke(gradient, style: style)
    .frame(width: 250, height: 250)
