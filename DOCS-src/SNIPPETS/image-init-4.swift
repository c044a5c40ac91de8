HStack {
    Image("flame.fill")
        .resizable()
        .aspectRatio(contentMode: .fit)
        .frame(width: 30)
    Text("Flame Symbol")
}
.font(.largeTitle)
.padding(30)
.background(Color(NSColor.windowBackgroundColor))
.environment(\.colorScheme, .[SCHEME])
