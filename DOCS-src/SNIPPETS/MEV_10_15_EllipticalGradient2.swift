let colors: [Color] = [.red, .orange, .yellow, .green, .blue, .purple, .pink]

EllipticalGradient(gradient: Gradient(colors: colors),
                   center: UnitPoint(x: [CENTERX], y: [CENTERY]),
                   startRadiusFraction: [START],
                   endRadiusFraction: [END])
    .frame(width: 100, height: 100)
