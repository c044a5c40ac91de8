let stops: [Gradient.Stop] = [
    .init(color: .white, location: 0.0),
    .init(color: .green, location: 0.2),
    .init(color: .blue, location: 0.8),
    .init(color: .black, location: 1.0),
]

RadialGradient(gradient: Gradient(stops: stops),
               center: UnitPoint(x: [CENTERX], y: [CENTERY]),
               startRadius: [START],
               endRadius: [END])
    .frame(width: 100, height: 100)
