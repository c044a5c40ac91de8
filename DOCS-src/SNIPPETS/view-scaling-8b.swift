VStack {
    Image("balloon-300")
        .scaleEffect(CGSize(width: [SCALEX], height: [SCALEY]), anchor: UnitPoint(x: [ANCHORX], y: [ANCHORY]))
    Text("Hot Air Balloon")
        .font(.title)
}
