VStack {
    RoundedRectangle(cornerRadius: 8).fill(Color.red).frame(width: 100, height: 30)
    RoundedRectangle(cornerRadius: 8).fill(Color.orange).frame(width: 80, height: 30)
    RoundedRectangle(cornerRadius: 8).fill(Color.yellow).frame(width: 120, height: 30)
    RoundedRectangle(cornerRadius: 8).fill(Color.green).frame(width: 50, height: 30)
}
.frame(width: [WIDTH], height: [HEIGHT], alignment: .[ALIGN])
.border(Color.green, width: 2)
