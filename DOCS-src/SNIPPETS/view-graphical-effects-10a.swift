Image("balloon-300")
    .luminanceToAlpha()
    .padding(25)
    .background(Color(.sRGB, red: [RED], green: [GREEN], blue: [BLUE], opacity: 1))
