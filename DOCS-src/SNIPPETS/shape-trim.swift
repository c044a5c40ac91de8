struct MyShape: Shape {
    func path(in rect: CGRect) -> Path {
        let w = rect.width, h = rect.height
        var path = Path()
        path.addRoundedRect(in: rect, cornerSize: CGSize(width: w * 0.25, height: h * 0.25))
        path.addEllipse(in: CGRect(x: 0, y: 0, width: w * 0.5, height: h * 0.5))
        path.addEllipse(in: CGRect(x: w * 0.5, y: 0, width: w * 0.5, height: h * 0.5))
        path.addEllipse(in: CGRect(x: w * 0.5, y: h * 0.5, width: w * 0.5, height: h * 0.5))
        path.addEllipse(in: CGRect(x: 0, y: h * 0.5, width: w * 0.5, height: h * 0.5))
        return path
    }
}

let gradient = LinearGradient(colors: [.yellow, .red],
                              startPoint: .topLeading, endPoint: .bottomTrailing)

MyShape()
    .trim(from: [START], to: [END])
    .stroke(gradient, lineWidth: 15)
    .frame(width: 200, height: 200)
