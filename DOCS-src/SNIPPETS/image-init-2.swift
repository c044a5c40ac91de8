// VoiceOver reads the label in place of the image's name.
Image("landscape", label: Text("Peaceful"))
    .padding(10)
    .background(Color(NSColor.windowBackgroundColor))
    .environment(\.colorScheme, .[SCHEME])
