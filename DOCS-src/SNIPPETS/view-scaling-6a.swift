VStack {
    Image("balloon-300")
        .scaleEffect([SCALE], anchor: .[ANCHOR])
    Text("Hot Air Balloon")
        .font(.title)
}
