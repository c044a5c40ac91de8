let stops: [Gradient.Stop] = [
    .init(color: .white, location: 0),
    .init(color: .blue, location: 0.2),
    .init(color: .yellow, location: 0.8),
    .init(color: .black, location: 1),
]

AngularGradient(stops: stops,
                center: UnitPoint(x: [CENTERX], y: [CENTERY]),
                startAngle: .degrees([START]),
                endAngle: .degrees([END]))
    .frame(width: 100, height: 100)
