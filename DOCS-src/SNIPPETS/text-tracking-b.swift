Text("Sample Text")
    .font(.largeTitle)
    .tracking([TRACKING])
    .overlay(Rectangle().strokeBorder(Color.green, lineWidth: 1))
