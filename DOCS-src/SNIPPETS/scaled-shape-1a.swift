RoundedRectangle(cornerRadius: 10)
    .scale(x: [WIDTH], y: [HEIGHT], anchor: .[ANCHOR])
    .fill(Color.red)
    .frame(width: 50, height: 50)
