RoundedRectangle(cornerRadius: 10)
    .fill(Color.yellow)
    .frame(width: 100, height: 100)
    .safeAreaInset(edge: .[EDGE], alignment: .[ALIGNMENT], spacing: [SPACING]) {
        Circle()
            .fill(Color.green)
            .frame(width: 40, height: 40)
    }
