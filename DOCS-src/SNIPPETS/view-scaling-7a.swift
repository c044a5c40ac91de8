VStack {
    Image("balloon-300")
        .scaleEffect(x: [SCALEX], y: [SCALEY], anchor: .[ANCHOR])
    Text("Hot Air Balloon")
        .font(.title)
}
