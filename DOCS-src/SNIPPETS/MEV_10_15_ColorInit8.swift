RoundedRectangle(cornerRadius: 10)
    .fill(Color(hue: [HUE], saturation: [SATURATION], brightness: [BRIGHTNESS], opacity: [OPACITY]))
    .frame(width: 200, height: 200)
