let gradient = LinearGradient(colors: [.orange, .red, .purple, .blue, .green],
                              startPoint: .top, endPoint: .bottom)

ZStack {
    Image("balloon-300")
        .resizable()
    // The blend mode belongs to the shape style, not to the view.
    Circle()
        .fill(gradient.blendMode(.[MODE]))
}
.frame(width: 200, height: 200)
