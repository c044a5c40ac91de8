RoundedRectangle(cornerRadius: [RADIUS], style: .[STYLE])
    .foregroundColor(.green)
    .frame(width: 100, height: 50)
