// Inside the start radius the first color fills the circle;
// beyond the end radius the last color fills the rest.
RadialGradient(gradient: Gradient(colors: [.red, .orange, .yellow, .green, .blue, .purple, .pink]),
               center: UnitPoint(x: [CENTERX], y: [CENTERY]),
               startRadius: [START],
               endRadius: [END])
    .frame(width: 100, height: 100)
