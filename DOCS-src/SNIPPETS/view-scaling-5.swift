// The whole image fits inside the frame.
Image("lime-300x167")
    .resizable()
    .scaledToFit()
    .frame(width: [WIDTH], height: [HEIGHT], alignment: .[ALIGN])
    .overlay(Rectangle().strokeBorder(Color.red, lineWidth: 3))
