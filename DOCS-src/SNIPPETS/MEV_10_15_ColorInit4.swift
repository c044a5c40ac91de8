VStack(spacing: 10) {
    RoundedRectangle(cornerRadius: 10)
        .fill(Color(.sRGB, red: [RED], green: [GREEN], blue: [BLUE], opacity: [OPACITY]))
        .overlay(Text(".sRGB"))
    RoundedRectangle(cornerRadius: 10)
        .fill(Color(.sRGBLinear, red: [RED], green: [GREEN], blue: [BLUE], opacity: [OPACITY]))
        .overlay(Text(".sRGBLinear"))
    RoundedRectangle(cornerRadius: 10)
        .fill(Color(.displayP3, red: [RED], green: [GREEN], blue: [BLUE], opacity: [OPACITY]))
        .overlay(Text(".displayP3"))
}
.frame(width: 300, height: 150)
