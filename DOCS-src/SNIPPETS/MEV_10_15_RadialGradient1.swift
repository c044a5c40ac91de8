let colors: [Color] = [.red, .orange, .yellow, .green, .blue, .purple, .pink]

Rectangle()
    .fill(RadialGradient(gradient: Gradient(colors: colors),
                         center: UnitPoint(x: [CENTERX], y: [CENTERY]),
                         startRadius: [START],
                         endRadius: [END]))
    .frame(width: 100, height: 100)
