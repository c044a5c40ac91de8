let stops: [Gradient.Stop] = [
    .init(color: .white, location: 0),
    .init(color: .green, location: 0.2),
    .init(color: .blue, location: 0.8),
    .init(color: .black, location: 1),
]

RoundedRectangle(cornerRadius: 20)
    .fill(LinearGradient(gradient: Gradient(stops: stops),
                         startPoint: UnitPoint(x: [STARTX], y: [STARTY]),
                         endPoint: UnitPoint(x: [ENDX], y: [ENDY])))
    .frame(width: 300, height: 100)
