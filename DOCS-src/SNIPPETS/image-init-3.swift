// A decorative image is left out by VoiceOver.
Image(decorative: "landscape")
    .padding(10)
    .background(Color(NSColor.windowBackgroundColor))
    .environment(\.colorScheme, .[SCHEME])
