VStack {
    Image("balloon-300")
        .scaleEffect(CGSize(width: [SCALEX], height: [SCALEY]), anchor: .[ANCHOR])
    Text("Hot Air Balloon")
        .font(.title)
}
