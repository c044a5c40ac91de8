Text("Sample Text")
    .font(.largeTitle)
    .kerning([KERNING])
    .overlay(Rectangle().strokeBorder(Color.blue, lineWidth: 1))
