Image("balloon-300")
    .colorMultiply(Color(.sRGB, red: [RED], green: [GREEN], blue: [BLUE], opacity: 1))
