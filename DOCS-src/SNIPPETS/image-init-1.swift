Image("landscape")
    .padding(10)
    .background(Color(NSColor.windowBackgroundColor))
    .environment(\.colorScheme, .[SCHEME])
