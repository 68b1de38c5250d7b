def mandelbrot(size, steps):
    inside = 0
    checksum = 0
    for y in range(size):
        ci = 2.0 * y / size - 1.0
        for x in range(size):
            cr = 2.0 * x / size - 1.5
            zr = 0.0
            zi = 0.0
            tr = 0.0
            ti = 0.0
            i = 0
            while i < steps and tr + ti <= 4.0:
                zi = 2.0 * zr * zi + ci
                zr = tr - ti + cr
                tr = zr * zr
                ti = zi * zi
                i = i + 1
            if tr + ti <= 4.0:
                inside = inside + 1
                checksum = (checksum * 31 + x + y) % 1000003
    print(str(inside) + " " + str(checksum))


mandelbrot(400, 50)
