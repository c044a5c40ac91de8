VStack(spacing: 10) {
    RoundedRectangle(cornerRadius: 10)
        .fill(Color(.sRGB, white: [WHITE], opacity: [OPACITY]))
        .overlay(Text(".sRGB"))
    RoundedRectangle(cornerRadius: 10)
        .fill(Color(.sRGBLinear, white: [WHITE], opacity: [OPACITY]))
        .overlay(Text(".sRGBLinear"))
    RoundedRectangle(cornerRadius: 10)
        .fill(Color(.displayP3, white: [WHITE], opacity: [OPACITY]))
        .overlay(Text(".displayP3"))
}
.frame(width: 300, height: 150)
