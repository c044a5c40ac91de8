// The corners can be wider than they are high, or the other way round.
RoundedRectangle(cornerSize: CGSize(width: [WIDTH], height: [HEIGHT]), style: .[STYLE])
    .foregroundColor(.green)
    .frame(width: 100, height: 50)
