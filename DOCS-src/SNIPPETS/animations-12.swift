@State private var animate = false

Button("Animate") {
    withAnimation(.timingCurve([C0X], [C0Y], [C1X], [C1Y], duration: [CDUR])) {
        animate.toggle()
    }
}

RoundedRectangle(cornerRadius: 10)
    .fill(Color.red)
    .frame(width: 60, height: 50)
    .rotationEffect(.radians(animate ? 2 * .pi : 0))
