// The image fills the frame and may reach beyond it.
Image("lime-300x167")
    .resizable()
    .scaledToFill()
    .frame(width: [WIDTH], height: [HEIGHT], alignment: .[ALIGN])
    .overlay(Rectangle().strokeBorder(Color.red, lineWidth: 3))
