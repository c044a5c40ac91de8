Image("balloon-300")
    .shadow(color: Color(.sRGB, red: [RED], green: [GREEN], blue: [BLUE], opacity: 1),
            radius: [RADIUS],
            x: [X],
            y: [Y])
