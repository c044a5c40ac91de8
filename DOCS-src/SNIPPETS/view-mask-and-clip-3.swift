Image("balloon-300")
    .frame(width: [WIDTH], height: [HEIGHT], alignment: .[ALIGN])
    .clipShape(RoundedRectangle(cornerRadius: [RADIUS], style: .circular))
