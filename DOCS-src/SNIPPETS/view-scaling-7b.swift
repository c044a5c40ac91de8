VStack {
    Image("balloon-300")
        .scaleEffect(x: [SCALEX], y: [SCALEY], anchor: UnitPoint(x: [ANCHORX], y: [ANCHORY]))
    Text("Hot Air Balloon")
        .font(.title)
}
