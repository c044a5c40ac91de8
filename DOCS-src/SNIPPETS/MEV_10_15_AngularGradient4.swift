let colors: [Color] = [.red, .orange, .yellow, .green, .blue, .purple, .pink]

AngularGradient(gradient: Gradient(colors: colors),
                center: UnitPoint(x: [CENTERX], y: [CENTERY]),
                startAngle: .degrees([START]),
                endAngle: .degrees([END]))
    .frame(width: 100, height: 100)
