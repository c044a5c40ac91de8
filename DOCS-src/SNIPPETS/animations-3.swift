@State private var animate = false

Button("Animate") {
    withAnimation(.easeOut) {
        animate.toggle()
    }
}

RoundedRectangle(cornerRadius: 10)
    .fill(Color.red)
    .frame(width: 60, height: 50)
    .rotationEffect(.radians(animate ? 2 * .pi : 0))
