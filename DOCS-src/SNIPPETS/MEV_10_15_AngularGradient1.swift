let colors: [Color] = [.red, .orange, .yellow, .green, .blue, .purple, .pink]

AngularGradient(colors: colors,
                center: UnitPoint(x: [CENTERX], y: [CENTERY]),
                angle: .degrees([ANGLE]))
    .frame(width: 100, height: 100)
