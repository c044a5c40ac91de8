Image("balloon-300")
    .blendMode(.[MODE])
    .padding(25)
    .background(Color(.sRGB, white: [BACKGROUND], opacity: 1))
