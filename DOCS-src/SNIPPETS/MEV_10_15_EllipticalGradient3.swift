let stops: [Gradient.Stop] = [
    .init(color: .green, location: 0),
    .init(color: .blue, location: 0.5),
    .init(color: .yellow, location: 1),
]

EllipticalGradient(stops: stops,
                   center: UnitPoint(x: [CENTERX], y: [CENTERY]),
                   startRadiusFraction: [START],
                   endRadiusFraction: [END])
    .frame(width: 100, height: 100)
