HStack {
    RoundedRectangle(cornerRadius: 8)
        .fill(Color.red)
        .frame(width: 100, height: 30)
    RoundedRectangle(cornerRadius: 8)
        .inset(by: [INSET])   // negative values grow the shape
        .fill(Color.green)
        .frame(width: 100, height: 30)
    RoundedRectangle(cornerRadius: 8)
        .fill(Color.blue)
        .frame(width: 100, height: 30)
}
