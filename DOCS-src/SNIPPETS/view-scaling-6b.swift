VStack {
    Image("balloon-300")
        .scaleEffect([SCALE], anchor: UnitPoint(x: [ANCHORX], y: [ANCHORY]))
    Text("Hot Air Balloon")
        .font(.title)
}
