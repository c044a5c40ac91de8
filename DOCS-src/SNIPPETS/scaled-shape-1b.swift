RoundedRectangle(cornerRadius: 10)
    .scale(x: [WIDTH], y: [HEIGHT], anchor: UnitPoint(x: [ANCHORX], y: [ANCHORY]))
    .fill(Color.red)
    .frame(width: 50, height: 50)
