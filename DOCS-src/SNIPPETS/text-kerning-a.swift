Text("Sample Text")
    .font(.largeTitle)
    .kerning([KERNING])
