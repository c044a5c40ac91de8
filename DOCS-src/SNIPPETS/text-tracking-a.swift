Text("Sample Text")
    .font(.largeTitle)
    .tracking([TRACKING])
